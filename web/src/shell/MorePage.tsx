// The More page of narrow windows: every page the bottom bar has no room for.
import { Link } from 'react-router';
import { ChevronRight, Lock } from 'lucide-react';
import type { FrameData } from './shellApi';
import { NavIcon } from './navIcons';
import { useLock } from './useLock';
import { MoreSearchButton } from './SearchButton';

export function MorePage({ frame }: { frame: FrameData }) {
  const { locking, lock } = useLock();
  return (
    <section className="page" aria-labelledby="more-title">
      <h1 id="more-title" className="page-title">
        More
      </h1>
      <MoreSearchButton />
      <ul className="more-list card">
        {frame.more.map((row) => (
          <li key={row.id}>
            <Link to={row.route} className="more-row">
              <NavIcon id={row.id} size={20} />
              <span className="more-text">
                <span className="more-title">{row.title}</span>
                <span className="muted">{row.hint}</span>
              </span>
              <ChevronRight size={16} aria-hidden="true" />
            </Link>
          </li>
        ))}
        <li>
          <button type="button" className="more-row" disabled={locking} onClick={lock}>
            <Lock size={20} aria-hidden="true" />
            <span className="more-text">
              <span className="more-title">{locking ? 'Locking' : 'Lock Quorbit'}</span>
            </span>
          </button>
        </li>
      </ul>
    </section>
  );
}
