// What the vision screens get from the core: dreams, the Vision page (theme
// and Wheel of Life), letters and the achievements timeline. Each reads the
// vision tables, and goals where goals show.
import { bridgeQuery } from '@web/queries';

export const VISION_TABLES = [
  'lifeAreas',
  'dreams',
  'wheelRatings',
  'yearThemes',
  'futureLetters',
  'goals',
  'settings',
];

export type DreamGrouping = 'none' | 'area' | 'status';

export const dreamsQuery = (group: DreamGrouping) => bridgeQuery('vision.dreams', { group }, VISION_TABLES);
export const dreamQuery = (id: string) => bridgeQuery('vision.dream', { id }, VISION_TABLES);
export const dreamEditorQuery = (id?: string) => bridgeQuery('vision.dreamEditor', id ? { id } : {}, VISION_TABLES);
export const visionPageQuery = (month: string) => bridgeQuery('vision.page', month ? { month } : {}, VISION_TABLES);
export const areaEditorQuery = (id?: string) => bridgeQuery('vision.areaEditor', id ? { id } : {}, VISION_TABLES);
export const lettersQuery = () => bridgeQuery('vision.letters', {}, VISION_TABLES);
export const letterEditorQuery = () => bridgeQuery('vision.letterEditor', {}, VISION_TABLES);
export const achievementsQuery = () => bridgeQuery('vision.achievements', {}, VISION_TABLES);
