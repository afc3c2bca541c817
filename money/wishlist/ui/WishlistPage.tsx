// The Wishlist page (/wishlist): the header with its counts and totals,
// "Show" Wanted, Bought or Dropped, and the wish cards; the empty state.
import { useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { Gift } from 'lucide-react';
import { VaultDialogHost } from '@household/vault/ui/VaultDialog';
import { EmptyState } from '@web/ui/EmptyState';
import { PageFrame } from '@web/ui/PageFrame';
import { LoadedPage } from '@web/ui/PageState';
import { ShowMore } from '@web/ui/ShowMore';
import { useKeyedState } from '@web/ui/useKeyedState';
import { BoughtDialogHost } from './BoughtDialog';
import { WishCardView } from './WishCardView';
import { WishDialogHost } from './WishDialog';
import { pageQuery, WISH_PAGE, type WishlistShow } from './wishlistApi';
import { wishDialog } from './wishlistDialogs';
import { useWishActions } from './useWishActions';
import { SegmentedChoice } from '@web/ui/SegmentedChoice';

export function WishlistPage() {
  const [show, setShow] = useState<WishlistShow>('wanted');
  const [limit, setLimit] = useKeyedState(show, WISH_PAGE);
  const page = useQuery({ ...pageQuery(show, limit), placeholderData: keepPreviousData });
  const { actions, dialog } = useWishActions();
  const newWish = () => wishDialog.open();

  return (
    <>
      <LoadedPage query={page} loading="Loading wishlist" errorTitle="Couldn't load your wishlist">
        {(data) => (
          <PageFrame
            className="wishlist-page"
            title={data.title}
            subtitle={data.subtitle}
            action={{ label: data.newLabel, run: newWish }}
          >
            {data.empty ? (
              <EmptyState
                icon={<Gift size={28} aria-hidden="true" />}
                title={data.empty.title}
                text={data.empty.text}
                action={{ label: data.empty.action, onClick: newWish }}
                primary
              />
            ) : (
              <>
                <SegmentedChoice
                  label="Show"
                  name="wishlist-show"
                  choices={data.shows}
                  value={show}
                  onChange={(value) => setShow(value)}
                  className="wishlist-show"
                />
                {data.nothing && <EmptyState text={data.nothing} />}
                {data.cards.length > 0 && (
                  <ul className="wish-cards" aria-label="Wishes">
                    {data.cards.map((card) => (
                      <WishCardView key={card.id} card={card} actions={actions} />
                    ))}
                  </ul>
                )}
                {data.shown < data.total && <ShowMore key={data.shown} onMore={() => setLimit(limit + WISH_PAGE)} />}
              </>
            )}
          </PageFrame>
        )}
      </LoadedPage>
      <WishDialogHost />
      <BoughtDialogHost />
      <VaultDialogHost />
      {dialog}
    </>
  );
}
