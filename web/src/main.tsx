import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { QueryClientProvider } from '@tanstack/react-query';
import { Root } from './Root';
import { AppGuard } from './ui/Guard';
import { NoticeProvider } from './ui/Notices';
import { connectQueryCacheToCore, queryClient } from './queries';
import { registerOfflineWorker } from './offlineWorker';
import { primeFirstScreen } from './firstScreen';

const rootElement = document.getElementById('root');
if (!rootElement) throw new Error('Root element missing');

connectQueryCacheToCore();
primeFirstScreen();

createRoot(rootElement).render(
  <StrictMode>
    <QueryClientProvider client={queryClient}>
      <AppGuard>
        <NoticeProvider>
          <Root />
        </NoticeProvider>
      </AppGuard>
    </QueryClientProvider>
  </StrictMode>,
);

registerOfflineWorker();
