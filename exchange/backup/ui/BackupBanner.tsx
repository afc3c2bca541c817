// "Time for a backup" on Today, when the core says one is due.
import { useQuery } from '@tanstack/react-query';
import { Link } from 'react-router';
import { call } from '@web/bridge';
import { useNotices } from '@web/ui/Notices';
import { reminderQuery } from './backupApi';
import './backup.css';

export function BackupBanner() {
  const reminder = useQuery(reminderQuery());
  const notices = useNotices();
  const banner = reminder.data?.banner;
  if (!banner) return null;

  const later = async () => {
    try {
      notices.success((await call('backup.later')).notice);
      void reminder.refetch();
    } catch {
      notices.error('Could not save that.');
    }
  };

  return (
    <section className="card backup-banner" aria-labelledby="backup-banner-title">
      <div>
        <h2 id="backup-banner-title" className="card-title">
          {banner.title}
        </h2>
        <p className="muted">{banner.text}</p>
      </div>
      <div className="settings-actions">
        <button type="button" className="button button-secondary" onClick={() => void later()}>
          Later
        </button>
        <Link to="/data" className="button button-primary">
          Back up now
        </Link>
      </div>
    </section>
  );
}
