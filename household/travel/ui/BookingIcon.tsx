// The icon of a booking kind (and of a trip card).
import { BedDouble, Car, Plane, Ticket, TrainFront, type LucideIcon, Luggage, MapPin } from 'lucide-react';

const ICONS: Record<string, LucideIcon> = {
  flight: Plane,
  hotel: BedDouble,
  train: TrainFront,
  car: Car,
  activity: Ticket,
  other: MapPin,
  trip: Luggage,
};

export function BookingIcon({ kind, size = 18 }: { kind: string; size?: number }) {
  const Icon = ICONS[kind] ?? MapPin;
  return <Icon size={size} aria-hidden="true" />;
}
