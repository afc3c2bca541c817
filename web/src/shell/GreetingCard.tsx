// The greeting card: the long date, the greeting by the hour (the Today
// query refreshes every minute) and the day's summary links.
import { Link } from 'react-router';
import type { TodayData } from './shellApi';
import { IconTile } from './navIcons';

export function GreetingCard({ today }: { today: TodayData }) {
  return (
    <section className="card greeting-card" aria-labelledby="greeting-title">
      <IconTile id="greeting" color="#FF9F0A" size={36} />
      <div>
        <p className="greeting-date">{today.date}</p>
        <h2 id="greeting-title" className="greeting-title">
          {today.greeting}
        </h2>
        <ul className="summary-links" aria-label="Your day">
          {today.links.map((link) => (
            <li key={link.label}>
              <Link to={link.to} className={link.danger ? 'summary-link danger' : 'summary-link'}>
                {link.label}
              </Link>
            </li>
          ))}
        </ul>
      </div>
    </section>
  );
}
