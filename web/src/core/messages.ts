// What the page and the core worker say to each other.
export type ToCore =
  | { type: 'call'; ticket: number; request: string }
  // A file the user chose; answered with the id a bridge method takes it by,
  // or an empty id when the core has no room for it.
  | { type: 'file'; ticket: number; bytes: ArrayBuffer };

export type FromCore =
  | { type: 'answer'; ticket: number; answer: string }
  | { type: 'event'; event: string }
  // The core could not start; an empty message means no sentence fits better.
  | { type: 'failed'; message: string };
