// Applies the theme palette and the accent setting as CSS variables on the
// document, following the device's light/dark preference for `system` while
// the app runs. Used once by the application root, so the lock screens wear
// the theme too.
import { useEffect, useSyncExternalStore } from 'react';
import { useQuery } from '@tanstack/react-query';
import { bridgeQuery } from '../queries';

export interface Palette {
  accent: string;
  background: string;
  text: string;
  cardSurface: string;
  mutedSurface: string;
  mutedText: string;
  danger: string;
  success: string;
  warning: string;
  accentText: string;
}

interface Appearance {
  theme: 'light' | 'dark' | 'system';
  light: Palette;
  dark: Palette;
}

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

export function useTheme(): void {
  const appearance = useQuery(bridgeQuery<Appearance>('settings.appearance', {}, ['settings']));
  const prefersDark = useDevicePrefersDark();
  const data = appearance.data;

  useEffect(() => {
    if (!data) return;
    const dark = data.theme === 'dark' || (data.theme === 'system' && prefersDark);
    const palette = dark ? data.dark : data.light;
    const root = document.documentElement;
    for (const [role, variable] of Object.entries(VARIABLES)) root.style.setProperty(variable, palette[role as keyof Palette]);
    root.dataset.theme = dark ? 'dark' : 'light';
    root.style.colorScheme = dark ? 'dark' : 'light';
  }, [data, prefersDark]);
}
