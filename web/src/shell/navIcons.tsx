// One icon per navigation item, smart view and frame link.
import {
  BookOpen,
  Briefcase,
  Building2,
  CalendarClock,
  CalendarDays,
  Car,
  CircleCheck,
  Download,
  Gift,
  House,
  Inbox,
  Library,
  List,
  ListChecks,
  Lock,
  Menu,
  Plane,
  RefreshCw,
  Repeat,
  Settings,
  Shield,
  SquareCheckBig,
  StickyNote,
  Sun,
  Target,
  TriangleAlert,
  UtensilsCrossed,
  Wallet,
  type LucideIcon,
} from 'lucide-react';

const ICONS: Record<string, LucideIcon> = {
  today: Sun,
  habits: Repeat,
  goals: Target,
  checklists: ListChecks,
  journal: BookOpen,
  notes: StickyNote,
  deadlines: CalendarClock,
  media: Library,
  meals: UtensilsCrossed,
  career: Briefcase,
  home: House,
  vault: Shield,
  travel: Plane,
  wishlist: Gift,
  vehicles: Car,
  business: Building2,
  tasks: SquareCheckBig,
  finance: Wallet,
  data: Download,
  sync: RefreshCw,
  settings: Settings,
  lock: Lock,
  more: Menu,
  greeting: Sun,
  bills: Wallet,
};

const SMART_VIEW_ICONS: Record<string, LucideIcon> = {
  today: Sun,
  upcoming: CalendarDays,
  overdue: TriangleAlert,
  all: List,
  inbox: Inbox,
  completed: CircleCheck,
};

export function NavIcon({ id, size = 18 }: { id: string; size?: number }) {
  const Icon = ICONS[id] ?? List;
  return <Icon size={size} aria-hidden="true" />;
}

export function SmartViewIcon({ id, size = 16 }: { id: string; size?: number }) {
  const Icon = SMART_VIEW_ICONS[id] ?? List;
  return <Icon size={size} aria-hidden="true" />;
}

/** A rounded tile in the item's colour ("accent" for the theme accent). */
export function IconTile({ id, color, size = 28 }: { id: string; color: string; size?: number }) {
  const background = color === 'accent' ? 'var(--accent)' : color;
  return (
    <span className="icon-tile" style={{ background, width: size, height: size }} aria-hidden="true">
      <NavIcon id={id} size={Math.round(size * 0.6)} />
    </span>
  );
}
