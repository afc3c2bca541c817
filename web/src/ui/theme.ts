// Applies the theme palette and the accent setting as CSS variables on the
// document, following the device's light/dark preference for `system` while
// the app runs. Used once by the application root, so the lock screens wear
// the theme too.
import { useEffect, useSyncExternalStore } from 'react';
import { useQuery } from '@tanstack/react-query';
import { bridgeQuery } from '../queries';
import type { Palette } from '../generated/views';

const darkQuery = '(prefers-color-scheme: dark)';

function subscribeToScheme(onChange: () => void) {
  const media = window.matchMedia(darkQuery);
  media.addEventListener('change', onChange);
  return () => media.removeEventListener('change', onChange);
}

function useDevicePrefersDark(): boolean {
  return useSyncExternalStore(subscribeToScheme, () => window.matchMedia(darkQuery).matches);
}

const VARIABLES: Record<keyof Palette, string> = {
  accent: '--accent',
  background: '--bg',
  text: '--text',
  cardSurface: '--card',
  mutedSurface: '--muted-surface',
  mutedText: '--text-muted',
  danger: '--danger',
  success: '--success',
  warning: '--warning',
  accentText: '--accent-text',
};

export const appearanceQuery = bridgeQuery('settings.appearance', {}, ['settings']);

export function useTheme(): void {
  const appearance = useQuery(appearanceQuery);
  const prefersDark = useDevicePrefersDark();
  const data = appearance.data;

  useEffect(() => {
    if (!data) return;
    const dark = data.theme === 'dark' || (data.theme === 'system' && prefersDark);
    const palette = dark ? data.dark : data.light;
    const root = document.documentElement;
    for (const [role, variable] of Object.entries(VARIABLES))
      root.style.setProperty(variable, palette[role as keyof Palette]);
    root.dataset.theme = dark ? 'dark' : 'light';
    root.style.colorScheme = dark ? 'dark' : 'light';
  }, [data, prefersDark]);
}
