// The end of a long list shown a page at a time: a "Show more" button that
// also presses itself when scrolled near, so a page stays small enough to
// draw in one frame while scrolling still reaches every row.
//   {data.shown < data.total && <ShowMore onMore={() => setLimit(limit + PAGE)} />}
import { useEffect, useEffectEvent, useRef } from 'react';

export function ShowMore({ onMore, label = 'Show more' }: { onMore: () => void; label?: string }) {
  const button = useRef<HTMLButtonElement>(null);
  const more = useEffectEvent(onMore);
  useEffect(() => {
    const element = button.current;
    if (!element || typeof IntersectionObserver === 'undefined') return undefined;
    const observer = new IntersectionObserver((entries) => entries.some((e) => e.isIntersecting) && more(), {
      rootMargin: '600px 0px',
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  return (
    <button ref={button} type="button" className="button button-secondary show-more" onClick={onMore}>
      {label}
    </button>
  );
}
