// "Import a recipe": pasted text read by the core as it is typed (only the
// newest answer shows); "Check and save" opens the recipe dialog filled in.
import { useQuery, keepPreviousData } from '@tanstack/react-query';
import { useState } from 'react';
import { Dialog } from '@web/ui/Dialog';
import { TextField } from '@web/ui/TextField';
import { bridgeQuery } from '@web/queries';
import { recipeDialog } from './mealsApi';

const PLACEHOLDER = `Lemon drizzle cake
Serves 8

Ingredients
225 g butter
225 g sugar
4 eggs

Method
1. Heat the oven to 180 °C.
2. Beat the butter and sugar.`;

export function ImportDialog({ onClose }: { onClose: () => void }) {
  const [text, setText] = useState('');
  const read = useQuery({ ...bridgeQuery('meals.importText', { text }), placeholderData: keepPreviousData });
  const draft = text.trim() ? read.data?.draft : null;
  return (
    <Dialog
      open
      title="Import a recipe"
      description="Paste the text of a recipe (from a website, an email or a note). You can check and fix everything before it's saved."
      onClose={onClose}
    >
      <TextField
        label="Recipe text"
        rows={10}
        placeholder={PLACEHOLDER}
        value={text}
        onChange={(value) => setText(value.slice(0, 50000))}
        autoFocus
      />
      {draft && read.data?.summary && <p className="import-summary">{read.data.summary}</p>}
      <div className="dialog-actions">
        <button type="button" className="button button-secondary" onClick={onClose}>
          Cancel
        </button>
        <button
          type="button"
          className="button button-primary"
          disabled={!draft}
          onClick={() => {
            if (!draft) return;
            onClose();
            recipeDialog.open({ draft });
          }}
        >
          Check and save
        </button>
      </div>
    </Dialog>
  );
}
