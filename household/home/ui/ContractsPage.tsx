// Contracts (/home/contracts): active ones with their cancel state, then ended ones.
import { useQuery } from '@tanstack/react-query';
import { FileText } from 'lucide-react';
import { EmptyState } from '@web/ui/EmptyState';
import { PageFrame } from '@web/ui/PageFrame';
import { LoadedPage } from '@web/ui/PageState';
import { contractsQuery } from './homeApi';
import { homeDialog } from './homeDialog';
import { ContractRows } from './HomeRows';
import { HomeScreen, HomeSections } from './HomeSections';

export function ContractsPage() {
  const page = useQuery(contractsQuery());
  const newContract = () => homeDialog.open({ kind: 'contract' });
  return (
    <HomeScreen>
      <LoadedPage query={page} loading="Loading home" errorTitle="Couldn't load your home data">
        {(data) => (
          <PageFrame
            className="home-page"
            title={data.title}
            subtitle={data.subtitle}
            action={{ label: 'New contract', run: newContract }}
            above={<HomeSections />}
          >
            {data.empty ? (
              <EmptyState
                icon={<FileText size={28} aria-hidden="true" />}
                title={data.empty.title}
                text={data.empty.text}
                action={{ label: data.empty.action, onClick: newContract }}
                primary
              />
            ) : (
              <>
                <section className="home-section" aria-labelledby="home-active">
                  <h2 id="home-active">Active</h2>
                  {data.active.length === 0 ? (
                    <p className="muted">{data.activeEmpty}</p>
                  ) : (
                    <ContractRows label="Active" rows={data.active} />
                  )}
                </section>
                {data.ended.length > 0 && (
                  <section className="home-section" aria-labelledby="home-ended">
                    <h2 id="home-ended">Ended</h2>
                    <ContractRows label="Ended" rows={data.ended} />
                  </section>
                )}
              </>
            )}
          </PageFrame>
        )}
      </LoadedPage>
    </HomeScreen>
  );
}
