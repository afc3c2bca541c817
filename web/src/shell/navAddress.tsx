// The sidebar's links, drawn again only when they become active or stop being
// active. React Router's NavLink reads the location, so each of the sidebar's
// links (one per task list among them) drew again and built a URL on every
// address change. Here the frame follows the address once and each link
// subscribes to its own yes or no.
//   <NavAddressProvider> … <NavAnchor to="/tasks/all" className="nav-entry">All tasks</NavAnchor> …
import {
  createContext,
  useContext,
  useLayoutEffect,
  useState,
  useSyncExternalStore,
  type MouseEvent,
  type ReactNode,
} from 'react';
import { useLocation } from 'react-router';
import { useStableNavigate } from '../ui/useStableNavigate';

interface Address {
  pathname: string;
  /** Path, query and fragment: a click on the address shown replaces it instead of adding to history. */
  full: string;
}

class AddressFeed {
  private listeners = new Set<() => void>();
  constructor(public address: Address) {}
  subscribe = (listener: () => void) => {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  };
  move(address: Address) {
    if (address.full === this.address.full) return;
    this.address = address;
    this.listeners.forEach((listener) => listener());
  }
}

interface NavAddress {
  feed: AddressFeed;
  go: ReturnType<typeof useStableNavigate>;
}

const NavAddressContext = createContext<NavAddress | null>(null);

/** Placed once in the frame, which draws on every address change anyway. */
export function NavAddressProvider({ children }: { children: ReactNode }) {
  const { pathname, search, hash } = useLocation();
  const address = { pathname, full: pathname + search + hash };
  const [feed] = useState(() => new AddressFeed(address));
  // Before paint, so the active mark moves in the same frame as the page.
  useLayoutEffect(() => feed.move(address));
  const go = useStableNavigate();
  const [value] = useState(() => ({ feed, go }));
  return <NavAddressContext.Provider value={value}>{children}</NavAddressContext.Provider>;
}

// As NavLink decides it: the same path, or (without `end`) a path below it.
function isActive(pathname: string, to: string, end: boolean): boolean {
  const here = pathname.toLowerCase();
  const target = to.toLowerCase();
  return here === target || (!end && here.startsWith(target) && here.charAt(target.length) === '/');
}

// A plain left click navigates in the page; others (new tab, new window) stay the browser's.
function inPage(event: MouseEvent<HTMLAnchorElement>): boolean {
  return (
    event.button === 0 && !event.defaultPrevented && !(event.metaKey || event.altKey || event.ctrlKey || event.shiftKey)
  );
}

interface NavAnchorProps {
  to: string;
  end?: boolean;
  className: string;
  title?: string;
  'aria-label'?: string;
  children: ReactNode;
}

/** A link with NavLink's marks: the class "active" and aria-current="page" while its page is shown. */
export function NavAnchor({ to, end = false, className, title, 'aria-label': name, children }: NavAnchorProps) {
  const nav = useContext(NavAddressContext);
  if (!nav) throw new Error('NavAnchor needs a NavAddressProvider');
  const { feed, go } = nav;
  const active = useSyncExternalStore(feed.subscribe, () => isActive(feed.address.pathname, to, end));
  const follow = (event: MouseEvent<HTMLAnchorElement>) => {
    if (!inPage(event)) return;
    event.preventDefault();
    go(to, { replace: feed.address.full === to });
  };
  return (
    <a
      href={to}
      className={active ? `${className} active` : className}
      aria-current={active ? 'page' : undefined}
      title={title}
      aria-label={name}
      onClick={follow}
    >
      {children}
    </a>
  );
}
