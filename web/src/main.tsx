import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { BrowserRouter } from 'react-router';
import { QueryClientProvider } from '@tanstack/react-query';
// Only the Latin subset: page titles are English, and it keeps the font to two files.
import '@fontsource/instrument-sans/latin-700.css';
import './styles/theme.css';
import './ui/ui.css';
import { Root } from './Root';
import { AppGuard } from './ui/Guard';
import { NoticeProvider } from './ui/Notices';
import { captureServeToken } from './bridge';
import { connectQueryCacheToCore, queryClient } from './queries';
import { registerOfflineWorker } from './offlineWorker';

const rootElement = document.getElementById('root');
if (!rootElement) throw new Error('Root element missing');

// Before the router reads the address: the token must not stay in it.
captureServeToken();
connectQueryCacheToCore();

createRoot(rootElement).render(
  <StrictMode>
    <QueryClientProvider client={queryClient}>
      <BrowserRouter>
        <AppGuard>
          <NoticeProvider>
            <Root />
          </NoticeProvider>
        </AppGuard>
      </BrowserRouter>
    </QueryClientProvider>
  </StrictMode>,
);

registerOfflineWorker();
