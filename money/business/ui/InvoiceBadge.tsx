// An invoice's status badge: Draft, Sent, Overdue, Paid or Credited.
import type { InvoiceBadge as Badge } from '@web/generated/views';

export function InvoiceBadge({ badge }: { badge: Badge }) {
  return <span className={`business-badge business-badge-${badge.status}`}>{badge.label}</span>;
}
