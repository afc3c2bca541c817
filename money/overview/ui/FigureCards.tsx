// A row of figure cards: a title, the value (in the danger colour when the
// core says so) and a line below.
import type { FinanceCard } from '@web/generated/views';

export function FigureCards({ cards }: { cards: FinanceCard[] }) {
  return (
    <div className="figure-cards">
      {cards.map((card) => (
        <section key={card.title} className="card figure-card" aria-label={card.title}>
          <h2 className="figure-title">{card.title}</h2>
          <p className={`figure-value${card.danger ? ' figure-danger' : ''}`}>{card.value}</p>
          {card.line && <p className="figure-line">{card.line}</p>}
        </section>
      ))}
    </div>
  );
}
