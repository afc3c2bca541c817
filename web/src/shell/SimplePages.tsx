// Small pages of the frame: not found, a switched-off module, and the page
// that fails on purpose in end-to-end runs.
import { Link } from 'react-router';
import { EyeOff, MapPinOff } from 'lucide-react';
import { PageState } from '../ui/PageState';

export function NotFoundPage() {
  return (
    <PageState
      kind="notFound"
      icon={<MapPinOff size={32} aria-hidden="true" />}
      title="Page not found"
      text="This page doesn't exist (yet)."
      action={{ label: 'Go to Today', to: '/' }}
    />
  );
}

export function SwitchedOffPage({ title, text }: { title: string; text: string }) {
  return (
    <section className="page empty-page" aria-labelledby="switched-off-title">
      <EyeOff size={32} aria-hidden="true" />
      <h1 id="switched-off-title" className="page-title">
        {title}
      </h1>
      <p className="muted">{text}</p>
      <Link to="/settings" className="button button-primary">
        Open Settings
      </Link>
    </section>
  );
}

export function FailingPage(): never {
  throw new Error('This page fails on purpose.');
}
