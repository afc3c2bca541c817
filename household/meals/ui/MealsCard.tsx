// The dashboard's Meals card: today's meals in slot order and what is left
// on the shopping list.
import { Link } from 'react-router';
import type { BridgeAnswer } from '@web/generated/views';
import { CardFrame, type CardProps } from '@web/ui/CardFrame';
import { RecipePicture } from './RecipePicture';

export function MealsCard({ card, ...heading }: CardProps<BridgeAnswer<'meals.dashboard'>>) {
  return (
    <CardFrame {...heading} query={card} subtitle={card.data?.subtitle} link={card.data?.link} className="meals-card">
      {(data) => (
        <>
          {data.emptyText ? (
            <p className="muted">
              {data.emptyText} <Link to={data.planLink.to}>{data.planLink.label}</Link>
            </p>
          ) : (
            <ul className="meals-card-list" aria-label="Today's meals">
              {data.meals.map((meal) => {
                const body = (
                  <>
                    <RecipePicture photo={meal.photo} color={meal.color} className="meals-card-picture" />
                    <span>
                      <span className="meals-card-title">{meal.title}</span>
                      <span className="muted">{meal.line}</span>
                    </span>
                  </>
                );
                return (
                  <li key={meal.id}>
                    {meal.to ? (
                      <Link className="meals-card-row" to={meal.to}>
                        {body}
                      </Link>
                    ) : (
                      <span className="meals-card-row">{body}</span>
                    )}
                  </li>
                );
              })}
            </ul>
          )}
          {data.shoppingLink && <Link to={data.shoppingLink.to}>{data.shoppingLink.label}</Link>}
        </>
      )}
    </CardFrame>
  );
}
