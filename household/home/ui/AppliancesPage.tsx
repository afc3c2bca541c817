// Appliances (/home/appliances): one row per appliance with its warranty.
import { useQuery } from '@tanstack/react-query';
import { WashingMachine } from 'lucide-react';
import { EmptyState } from '@web/ui/EmptyState';
import { PageFrame } from '@web/ui/PageFrame';
import { LoadedPage } from '@web/ui/PageState';
import { appliancesQuery } from './homeApi';
import { homeDialog } from './homeDialog';
import { ApplianceRows } from './HomeRows';
import { HomeScreen, HomeSections } from './HomeSections';

export function AppliancesPage() {
  const page = useQuery(appliancesQuery());
  const newAppliance = () => homeDialog.open({ kind: 'appliance' });
  return (
    <HomeScreen>
      <LoadedPage query={page} loading="Loading home" errorTitle="Couldn't load your home data">
        {(data) => (
          <PageFrame
            className="home-page"
            title={data.title}
            subtitle={data.subtitle}
            action={{ label: 'New appliance', run: newAppliance }}
            above={<HomeSections />}
          >
            {data.empty ? (
              <EmptyState
                icon={<WashingMachine size={28} aria-hidden="true" />}
                title={data.empty.title}
                text={data.empty.text}
                action={{ label: data.empty.action, onClick: newAppliance }}
                primary
              />
            ) : (
              <ApplianceRows rows={data.rows} />
            )}
          </PageFrame>
        )}
      </LoadedPage>
    </HomeScreen>
  );
}
