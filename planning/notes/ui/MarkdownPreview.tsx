// The rendered Markdown of a note: CommonMark with GitHub's extensions. Raw
// HTML shows as text (no rehype-raw); the default URL transform keeps only
// relative addresses and http(s), irc(s), mailto and xmpp; links open
// outside the application; images are never loaded, each becomes a link.
import type { ComponentProps } from 'react';
import Markdown from 'react-markdown';
import remarkGfm from 'remark-gfm';

const PLUGINS = [remarkGfm];

function OutsideLink({ node: _node, href, children, ...rest }: ComponentProps<'a'> & { node?: unknown }) {
  if (!href) return <span>{children}</span>;
  return (
    <a {...rest} href={href} target="_blank" rel="noopener noreferrer">
      {children}
    </a>
  );
}

function ImageLink({ src, alt }: ComponentProps<'img'> & { node?: unknown }) {
  const text = alt ? `[image: ${alt}]` : '[image]';
  if (typeof src !== 'string' || !src) return <span>{text}</span>;
  return (
    <a href={src} target="_blank" rel="noopener noreferrer">
      {text}
    </a>
  );
}

const COMPONENTS = { a: OutsideLink, img: ImageLink };

export function MarkdownPreview({ text, empty, label }: { text: string; empty: string; label: string }) {
  return (
    <section className="note-preview" aria-label={label}>
      {text.trim() ? (
        <Markdown remarkPlugins={PLUGINS} components={COMPONENTS}>
          {text}
        </Markdown>
      ) : (
        <p className="muted">{empty}</p>
      )}
    </section>
  );
}
