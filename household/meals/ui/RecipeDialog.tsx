// The recipe dialog ("New recipe" / "Edit recipe"), openable from anywhere
// through recipeDialog: the core reads every ingredient line as typed and
// shows the "Read as" preview; nothing is saved until "Add recipe" or "Save".
import { useNavigate } from 'react-router';
import { call } from '@web/bridge';
import type { MealsCheckRecipe, MealsRecipeEditor, RecipeForm } from '@web/generated/views';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { ImagePicker } from '@web/ui/ImagePicker';
import { useNotices } from '@web/ui/Notices';
import { TagInput } from '@web/ui/TagInput';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { bridgeQuery } from '@web/queries';
import { MEALS_TABLES, recipeDialog } from './mealsApi';
import { useEditor } from '@web/ui/useEditor';

/** Shows the recipe dialog while one is open. */
export function RecipeDialogHost() {
  const target = recipeDialog.use();
  if (!target) return null;
  return <RecipeDialog key={target.recipeId ?? `new-${target.title ?? ''}`} {...target} />;
}

function RecipeDialog(target: NonNullable<ReturnType<typeof recipeDialog.use>>) {
  const params = target.recipeId
    ? { recipeId: target.recipeId }
    : target.draft
      ? { draft: target.draft }
      : { title: target.title ?? '' };
  const data = useEditor(bridgeQuery('meals.recipeEditor', params, MEALS_TABLES), recipeDialog.close);
  return data ? <RecipeFormDialog data={data} /> : null;
}

function RecipeFormDialog({ data }: { data: MealsRecipeEditor }) {
  const notices = useNotices();
  const navigate = useNavigate();
  const form = useCoreForm<RecipeForm, MealsCheckRecipe>(
    data.form,
    (typed) => call('meals.checkRecipe', { form: typed }),
    async (typed) => {
      const saved = await call('meals.saveRecipe', { form: typed, recipeId: data.recipeId });
      notices.success(saved.notice);
      recipeDialog.close();
      if (!data.recipeId) void navigate(`/meals/recipes/${saved.id}`);
    },
    'Could not save the recipe.',
  );
  const f = form.form;
  const preview = form.checked?.preview ?? [];
  return (
    <FormDialog editor={data} form={form} onClose={recipeDialog.close} className="recipe-form">
      <TextField
        label="Name"
        placeholder="e.g. Chickpea curry"
        autoFocus={!data.recipeId}
        value={f.title}
        onChange={(value) => form.set('title', value)}
        error={form.error('title')}
      />
      <div className="recipe-form-numbers">
        <TextField
          label="Servings"
          inputMode="numeric"
          value={f.servings}
          onChange={(value) => form.set('servings', value.slice(0, 3))}
          error={form.error('servings')}
        />
        <TextField
          label="Prep (min)"
          inputMode="numeric"
          placeholder="–"
          value={f.prepMinutes}
          onChange={(value) => form.set('prepMinutes', value.slice(0, 5))}
          error={form.error('prepMinutes')}
        />
        <TextField
          label="Cook (min)"
          inputMode="numeric"
          placeholder="–"
          value={f.cookMinutes}
          onChange={(value) => form.set('cookMinutes', value.slice(0, 5))}
          error={form.error('cookMinutes')}
        />
      </div>
      <TextField
        label="Ingredients"
        rows={6}
        value={f.ingredients}
        onChange={(value) => form.set('ingredients', value)}
        hint={form.checked?.ingredientsHint ?? undefined}
        error={form.error('ingredients')}
      />
      {preview.length > 0 && (
        <section className="recipe-preview" aria-label="Read as">
          <h3>Read as</h3>
          <ul>
            {preview.map((line, index) => (
              <li key={index}>
                <strong>{line.quantity}</strong> {line.name}
                {line.note && <span className="muted">{line.note}</span>}
                <span className="recipe-preview-section">{line.section}</span>
              </li>
            ))}
          </ul>
        </section>
      )}
      <TextField
        label="Steps"
        rows={5}
        value={f.steps}
        onChange={(value) => form.set('steps', value)}
        hint="One step per line. Numbers are added for you."
        error={form.error('steps')}
      />
      <Field label="Tags" error={form.error('tags')}>
        {(props) => (
          <TagInput
            id={props.id}
            value={f.tags}
            suggestions={data.tagSuggestions}
            onChange={(tags) => form.set('tags', tags)}
          />
        )}
      </Field>
      <ImagePicker
        label="Photo"
        add="Add a photo"
        remove="Remove"
        replace="Replace"
        longestSide={1200}
        failure="Could not use that photo."
        value={f.photo}
        onChange={(photo) => form.set('photo', photo)}
      />
      <TextField
        label="Description (optional)"
        rows={2}
        value={f.description}
        onChange={(value) => form.set('description', value.slice(0, 2000))}
        error={form.error('description')}
      />
      <TextField
        label="Source (optional)"
        placeholder="A book, a website, Grandma…"
        value={f.source}
        onChange={(value) => form.set('source', value.slice(0, 300))}
        error={form.error('source')}
      />
    </FormDialog>
  );
}
