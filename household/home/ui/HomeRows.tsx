// The home rows every page and the card share: jobs (due pill, repeat,
// costs, the supplier's dialling link, "Done" and a menu), appliances
// (warranty pill, "In Vault"), contracts (state pill or line) and the
// coming-up list. Links and labels come from the core; the phone link is
// only ever the core's `tel:` with digits.
import { MoreHorizontal } from 'lucide-react';
import { Link } from 'react-router';
import type {
  HomeApplianceRow,
  HomeComingUpRow,
  HomeContractRow,
  HomeJobRow,
  HomePill as Pill,
} from '@web/generated/views';
import { PopupMenu, type MenuItem } from '@web/ui/PopupMenu';
import { homeDialog } from './homeDialog';
import { useWarrantyActions } from './useWarrantyActions';

export function HomePill({ pill }: { pill: Pill }) {
  return <span className={`home-pill home-pill-${pill.tone}`}>{pill.label}</span>;
}

export function JobRows({ label, rows }: { label: string; rows: HomeJobRow[] }) {
  return (
    <ul className="home-rows" aria-label={label}>
      {rows.map((row) => (
        <JobRow key={row.id} row={row} />
      ))}
    </ul>
  );
}

function JobRow({ row }: { row: HomeJobRow }) {
  const items: MenuItem[] = [{ label: 'Edit job', run: () => homeDialog.open({ kind: 'job', jobId: row.id }) }];
  if (row.done) items.push({ label: 'Log done again', run: () => homeDialog.open({ kind: 'done', jobId: row.id }) });
  items.push({
    label: 'Delete job',
    danger: true,
    run: () => homeDialog.open({ kind: 'delete', what: 'job', id: row.id }),
  });
  const details = [row.repeat, row.lastDone, row.spent].filter(Boolean).join(' · ');
  return (
    <li className="home-row">
      <div className="home-row-main">
        <span className="home-row-title">{row.title}</span>
        <HomePill pill={row.status} />
        {details && <p className="muted home-row-details">{details}</p>}
        {row.phone && (
          <a className="home-row-phone" href={row.phone.href}>
            {row.phone.label}
          </a>
        )}
      </div>
      {!row.done && (
        <button
          type="button"
          className="button button-secondary"
          aria-label={row.doneLabel}
          onClick={() => homeDialog.open({ kind: 'done', jobId: row.id })}
        >
          Done
        </button>
      )}
      <PopupMenu label={row.menuLabel} icon={<MoreHorizontal size={18} />} items={items} />
    </li>
  );
}

export function ApplianceRows({ rows }: { rows: HomeApplianceRow[] }) {
  return (
    <ul className="home-rows" aria-label="Appliances">
      {rows.map((row) => (
        <ApplianceRow key={row.id} row={row} />
      ))}
    </ul>
  );
}

function ApplianceRow({ row }: { row: HomeApplianceRow }) {
  const warranty = useWarrantyActions();
  const items: MenuItem[] = [
    { label: 'Edit appliance', run: () => homeDialog.open({ kind: 'appliance', applianceId: row.id }) },
    row.vaultItemId
      ? { label: 'Open warranty in Vault', run: () => warranty.open(row.vaultItemId ?? '') }
      : { label: 'Add warranty to Vault', run: () => void warranty.add(row.id) },
    { label: 'Add maintenance job', run: () => homeDialog.open({ kind: 'job', applianceId: row.id }) },
    {
      label: 'Delete appliance',
      danger: true,
      run: () => homeDialog.open({ kind: 'delete', what: 'appliance', id: row.id }),
    },
  ];
  const details = [row.room, row.price, row.files].filter(Boolean).join(' · ');
  return (
    <li className="home-row">
      <Link to={row.to} className="home-row-main home-row-link">
        <span className="home-row-title">{row.title}</span>
        <HomePill pill={row.pill} />
        {row.inVault && <span className="home-pill home-pill-muted">In Vault</span>}
        {details && <p className="muted home-row-details">{details}</p>}
      </Link>
      <PopupMenu label={row.menuLabel} icon={<MoreHorizontal size={18} />} items={items} />
    </li>
  );
}

export function ContractRows({ label, rows }: { label: string; rows: HomeContractRow[] }) {
  return (
    <ul className="home-rows" aria-label={label}>
      {rows.map((row) => (
        <ContractRow key={row.id} row={row} />
      ))}
    </ul>
  );
}

function ContractRow({ row }: { row: HomeContractRow }) {
  const edit = () => homeDialog.open({ kind: 'contract', contractId: row.id });
  const items: MenuItem[] = [
    { label: 'Edit contract', run: edit },
    {
      label: 'Delete contract',
      danger: true,
      run: () => homeDialog.open({ kind: 'delete', what: 'contract', id: row.id }),
    },
  ];
  return (
    <li className="home-row">
      <button type="button" className="home-row-main home-row-button" onClick={edit}>
        <span className="home-row-title">{row.title}</span>
        <span className="muted">{row.monthly}</span>
        {row.line.pill ? (
          <span className={`home-pill home-pill-${row.line.tone}`}>{row.line.label}</span>
        ) : (
          <span className="muted home-row-details">{row.line.label}</span>
        )}
        {row.contact && <span className="muted home-row-details">{row.contact}</span>}
      </button>
      <PopupMenu label={row.menuLabel} icon={<MoreHorizontal size={18} />} items={items} />
    </li>
  );
}

export function ComingUpRows({ label, rows }: { label: string; rows: HomeComingUpRow[] }) {
  return (
    <ul className="home-rows" aria-label={label}>
      {rows.map((row) => (
        <li key={`${row.kind}-${row.id}`} className="home-row">
          <Link to={row.to} className="home-row-main home-row-link">
            <span className="home-row-title">{row.title}</span>
            <HomePill pill={row.pill} />
          </Link>
        </li>
      ))}
    </ul>
  );
}
