// One appliance (/home/appliances/:applianceId): its details, the warranty
// in the Vault, its manuals and files, and its maintenance jobs.
import { useQuery } from '@tanstack/react-query';
import { MoreHorizontal } from 'lucide-react';
import { Link, useParams } from 'react-router';
import { AttachmentList } from '@web/ui/AttachmentList';
import { PageFrame } from '@web/ui/PageFrame';
import { LoadedPage, NotFoundState } from '@web/ui/PageState';
import { PopupMenu } from '@web/ui/PopupMenu';
import { applianceQuery } from './homeApi';
import { homeDialog } from './homeDialog';
import { HomePill, JobRows } from './HomeRows';
import { HomeScreen, HomeSections } from './HomeSections';
import { useWarrantyActions } from './useWarrantyActions';

export function AppliancePage() {
  const { applianceId = '' } = useParams();
  const page = useQuery(applianceQuery(applianceId));
  const warranty = useWarrantyActions();
  return (
    <HomeScreen>
      <LoadedPage query={page} loading="Loading home" errorTitle="Couldn't load your home data">
        {(data) => {
          if (data.notFound)
            return <NotFoundState notFound={data.notFound} to="/home/appliances" label={data.notFound.action} />;
          const { row } = data;
          return (
            <PageFrame
              className="home-page home-appliance"
              title={row.name}
              above={
                <>
                  <HomeSections />
                  <Link to="/home/appliances" className="back-link">
                    Appliances
                  </Link>
                </>
              }
            >
              <div className="home-section-head">
                <HomePill pill={row.pill} />
                <PopupMenu
                  label={row.menuLabel}
                  icon={<MoreHorizontal size={18} />}
                  items={[
                    { label: 'Edit appliance', run: () => homeDialog.open({ kind: 'appliance', applianceId: row.id }) },
                    {
                      label: 'Delete appliance',
                      danger: true,
                      run: () => homeDialog.open({ kind: 'delete', what: 'appliance', id: row.id }),
                    },
                  ]}
                />
              </div>
              {data.notes && <p className="home-notes">{data.notes}</p>}
              {data.details.length > 0 ? (
                <dl className="home-details">
                  {data.details.map((d) => (
                    <div key={d.label}>
                      <dt>{d.label}</dt>
                      <dd>{d.value}</dd>
                    </div>
                  ))}
                </dl>
              ) : (
                <p className="muted">{data.noDetails}</p>
              )}
              <section className="home-section" aria-labelledby="home-warranty">
                <h2 id="home-warranty">Warranty</h2>
                <p>{data.warranty.text}</p>
                {data.warranty.vaultItemId ? (
                  <div className="home-actions">
                    <button
                      type="button"
                      className="button button-secondary"
                      onClick={() => warranty.open(data.warranty.vaultItemId ?? '')}
                    >
                      Open in Vault
                    </button>
                    <button type="button" className="button button-plain" onClick={() => void warranty.unlink(row.id)}>
                      Unlink
                    </button>
                  </div>
                ) : (
                  <button type="button" className="button button-secondary" onClick={() => void warranty.add(row.id)}>
                    Add warranty to Vault
                  </button>
                )}
              </section>
              <section className="home-section" aria-labelledby="home-files">
                <h2 id="home-files">Manuals and files</h2>
                <AttachmentList
                  table="homeAppliances"
                  id={row.id}
                  addLabel="Attach manual or receipt"
                  emptyText="No files yet."
                />
              </section>
              <section className="home-section" aria-labelledby="home-appliance-jobs">
                <div className="home-section-head">
                  <h2 id="home-appliance-jobs">Maintenance</h2>
                  <button
                    type="button"
                    className="button button-secondary"
                    aria-label={`Add maintenance job for ${row.name}`}
                    onClick={() => homeDialog.open({ kind: 'job', applianceId: row.id })}
                  >
                    Add
                  </button>
                </div>
                {data.jobs.length > 0 ? (
                  <JobRows label="Maintenance" rows={data.jobs} />
                ) : (
                  <p className="muted">{data.noJobs}</p>
                )}
              </section>
            </PageFrame>
          );
        }}
      </LoadedPage>
    </HomeScreen>
  );
}
