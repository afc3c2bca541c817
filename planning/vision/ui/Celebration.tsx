// A short celebration: a trophy in a burst of 28 confetti pieces for 1.8
// seconds, left out when the user prefers reduced motion.
import { useEffect, useState } from 'react';

const COLORS = ['#FF9F0A', '#30D158', '#0A84FF', '#FF375F', '#BF5AF2', '#FFD60A'];
const PIECES = 28;
const SHOWN_MS = 1800;

export function Celebration({ onDone }: { onDone: () => void }) {
  const [reduced] = useState(() => window.matchMedia('(prefers-reduced-motion: reduce)').matches);
  useEffect(() => {
    const timer = window.setTimeout(onDone, reduced ? 0 : SHOWN_MS);
    return () => window.clearTimeout(timer);
  }, [onDone, reduced]);
  if (reduced) return null;
  return (
    <div className="celebration" aria-hidden="true">
      <span className="celebration-trophy">🏆</span>
      {Array.from({ length: PIECES }, (_, i) => (
        <span
          key={i}
          className="celebration-piece"
          style={{ background: COLORS[i % COLORS.length], ['--turn' as string]: `${(360 / PIECES) * i}deg` }}
        />
      ))}
    </div>
  );
}
