// A vehicle's round icon in its colour (a plug for electric, a car
// otherwise) and its plate as a yellow number plate.
import { Car, PlugZap } from 'lucide-react';

export function VehicleIcon({ color, electric, size = 20 }: { color: string; electric: boolean; size?: number }) {
  const Icon = electric ? PlugZap : Car;
  return (
    <span className="vehicle-icon" style={{ background: color }} aria-hidden="true">
      <Icon size={size} />
    </span>
  );
}

export function Plate({ plate, label }: { plate: string; label: string }) {
  if (!plate) return null;
  return (
    <span className="vehicle-plate" role="img" aria-label={label}>
      {plate}
    </span>
  );
}
