// The checklists screens under /checklists.
import { Route, Routes } from 'react-router';
import { ChecklistsPage } from './ChecklistsPage';
import { RunPage } from './RunPage';
import { TemplateEditorPage } from './TemplateEditor';
import './checklists.css';

export function ChecklistsRoutes() {
  return (
    <Routes>
      <Route index element={<ChecklistsPage />} />
      <Route path="template/:templateId" element={<TemplateEditorPage />} />
      <Route path="run/:runId" element={<RunPage />} />
    </Routes>
  );
}
