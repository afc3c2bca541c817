// A recipe's photo, or its placeholder in the recipe's colour.
import { UtensilsCrossed } from 'lucide-react';

export function RecipePicture({ photo, color, className }: { photo: string | null; color: string; className: string }) {
  if (photo) return <img className={className} src={photo} alt="" />;
  return (
    <span className={`${className} recipe-placeholder`} style={{ background: color }} aria-hidden="true">
      <UtensilsCrossed size={24} />
    </span>
  );
}
