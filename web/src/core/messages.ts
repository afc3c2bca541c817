// What the page and the core worker say to each other.
export interface ToCore {
  type: 'call';
  ticket: number;
  request: string;
}

export type FromCore =
  | { type: 'answer'; ticket: number; answer: string }
  | { type: 'event'; event: string }
  // The core could not start; an empty message means no sentence fits better.
  | { type: 'failed'; message: string };
