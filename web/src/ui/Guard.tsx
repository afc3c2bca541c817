// Guards: a failing screen is replaced by "Something went wrong" while the
// rest of the application keeps working. The page guard sits around the page
// area and clears itself on navigation; the application guard around
// everything offers only "Reload Quorbit".
import { Component, type ErrorInfo, type ReactNode } from 'react';

interface GuardProps {
  children: ReactNode;
  /** Without retry: the application-wide guard. */
  canRetry: boolean;
  /** A change (the path) clears the failure. */
  resetKey?: string;
}

interface GuardState {
  error: Error | null;
}

class Guard extends Component<GuardProps, GuardState> {
  state: GuardState = { error: null };

  static getDerivedStateFromError(error: unknown): GuardState {
    return { error: error instanceof Error ? error : new Error(String(error)) };
  }

  componentDidCatch(error: unknown, info: ErrorInfo) {
    // The one log line of the application.
    console.error('Quorbit crashed:', error, info.componentStack);
  }

  componentDidUpdate(previous: GuardProps) {
    if (this.state.error && previous.resetKey !== this.props.resetKey) this.setState({ error: null });
  }

  render() {
    const { error } = this.state;
    if (!error) return this.props.children;
    return (
      <section className="guard card" role="alert" aria-labelledby="guard-title">
        <h1 id="guard-title" className="page-title">
          Something went wrong
        </h1>
        <p>This screen hit an unexpected problem. Your data is safe — everything is saved as you go.</p>
        <details className="guard-details">
          <summary>Technical details</summary>
          <pre>{error.message || String(error)}</pre>
        </details>
        <div className="guard-actions">
          {this.props.canRetry && (
            <button type="button" className="button button-primary" onClick={() => this.setState({ error: null })}>
              Try again
            </button>
          )}
          <button
            type="button"
            className={`button ${this.props.canRetry ? 'button-secondary' : 'button-primary'}`}
            onClick={() => window.location.reload()}
          >
            Reload Quorbit
          </button>
        </div>
      </section>
    );
  }
}

// Takes the path from its caller: this file stays free of the router, which
// the lock screens do not load.
export function PageGuard({ pathname, children }: { pathname: string; children: ReactNode }) {
  return (
    <Guard canRetry resetKey={pathname}>
      {children}
    </Guard>
  );
}

export function AppGuard({ children }: { children: ReactNode }) {
  return <Guard canRetry={false}>{children}</Guard>;
}
