// The frame of the three finance pages: loading, the load error with
// "Reload", then the narrow-screen section switch, the title and subtitle
// from the core and the page's main action, around the page's content.
import type { ReactNode } from 'react';
import type { UseQueryResult } from '@tanstack/react-query';
import { PageFrame } from '@web/ui/PageFrame';
import { LoadedPage } from '@web/ui/PageState';
import { FinanceSwitch } from './FinanceSwitch';

interface Answer {
  title?: string;
  subtitle?: string;
}

interface FinanceFrameProps<T extends Answer> {
  query: UseQueryResult<T>;
  loadingLabel: string;
  errorTitle: string;
  action: { label: string; run: () => void };
  children: (data: T) => ReactNode;
}

export function FinanceFrame<T extends Answer>({
  query,
  loadingLabel,
  errorTitle,
  action,
  children,
}: FinanceFrameProps<T>) {
  return (
    <LoadedPage query={query} loading={loadingLabel} errorTitle={errorTitle}>
      {(data) => (
        <PageFrame
          className="finance-page"
          title={data.title}
          subtitle={data.subtitle}
          action={action}
          above={<FinanceSwitch />}
        >
          {children(data)}
        </PageFrame>
      )}
    </LoadedPage>
  );
}
