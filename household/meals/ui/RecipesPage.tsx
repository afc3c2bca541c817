// The recipes page (/meals): search, tag chips and the recipe cards.
import { useState } from 'react';
import { Link } from 'react-router';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { BookOpen, Star } from 'lucide-react';
import { EmptyState } from '@web/ui/EmptyState';
import { LoadedPage } from '@web/ui/PageState';
import { SearchBox } from '@web/ui/SearchBox';
import { ImportDialog } from './ImportDialog';
import { MealsFrame } from './MealsFrame';
import { RecipePicture } from './RecipePicture';
import { recipeDialog, recipesQuery } from './mealsApi';

export function RecipesPage() {
  const [search, setSearch] = useState('');
  const [tag, setTag] = useState('');
  const [importing, setImporting] = useState(false);
  const page = useQuery({ ...recipesQuery(search, tag), placeholderData: keepPreviousData });
  return (
    <>
      <LoadedPage query={page} loading="Loading recipes" errorTitle="Could not load your recipes.">
        {(data) => (
          <MealsFrame
            className="recipes-page"
            title={data.title}
            subtitle={data.subtitle}
            action={{ label: data.newLabel, run: () => recipeDialog.open() }}
          >
            <div className="recipes-actions">
              <button
                type="button"
                className="button button-secondary"
                aria-label={data.importLabel}
                onClick={() => setImporting(true)}
              >
                Import
              </button>
            </div>
            {data.empty ? (
              <EmptyState
                icon={<BookOpen size={28} aria-hidden="true" />}
                title={data.empty.title}
                text={data.empty.text}
                action={{ label: data.empty.action, onClick: () => recipeDialog.open() }}
                primary
              />
            ) : (
              <>
                <SearchBox label={data.searchLabel} value={search} onChange={setSearch} />
                <div className="recipe-tags" role="group" aria-label="Tags">
                  {data.tags.map((chip) => (
                    <button
                      key={chip.value}
                      type="button"
                      className={`chip${chip.active ? ' chip-on' : ''}`}
                      aria-pressed={chip.active}
                      onClick={() => setTag(chip.value)}
                    >
                      {chip.label}
                    </button>
                  ))}
                </div>
                {data.noMatch ? (
                  <EmptyState title={data.noMatch.title} text={data.noMatch.text} />
                ) : (
                  <ul className="recipe-cards" aria-label="Recipes">
                    {data.cards.map((card) => (
                      <li key={card.id}>
                        <Link className="recipe-card" to={card.to}>
                          <RecipePicture photo={card.photo} color={card.color} className="recipe-card-picture" />
                          <span className="recipe-card-title">
                            {card.favorite && <Star size={14} aria-label="Favourite" className="recipe-star" />}
                            {card.title}
                          </span>
                          <span className="muted">{[card.time, card.servings].filter(Boolean).join(' · ')}</span>
                        </Link>
                      </li>
                    ))}
                  </ul>
                )}
              </>
            )}
          </MealsFrame>
        )}
      </LoadedPage>
      {importing && <ImportDialog onClose={() => setImporting(false)} />}
    </>
  );
}
