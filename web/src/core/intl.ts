// The core's locale questions answered from the browser's Intl, with the
// answers the native build gets from ICU: case mapping, the search fold,
// collation, zones, number symbols and money.

let collator = new Intl.Collator();

const MARKS = /\p{Mn}/gu;

function fold(text: string): string {
  return text.normalize('NFD').replace(MARKS, '').toLowerCase();
}

// Intl has no sort keys. This one orders by the letters without their marks,
// then by the marks, then by case: the three levels of the collator's
// default strength, in code point order within each.
function collationKey(text: string): string {
  const decomposed = text.normalize('NFD');
  const marks = decomposed.replace(/\P{Mn}/gu, '');
  return `${fold(text)}\u0001${marks}\u0001${text}`;
}

// Throws for a name Intl does not know; answers its own spelling.
function zoneId(name: string): string {
  if (!/^[A-Za-z]/.test(name)) throw new RangeError('not a zone name');
  return new Intl.DateTimeFormat('en-US', { timeZone: name }).resolvedOptions().timeZone;
}

const zoneParts = new Map<string, Intl.DateTimeFormat>();
const offsets = new Map<string, number>();
const QUARTER_HOUR = 900_000;

// Offsets change on quarter hours at the finest, so one answer per quarter
// hour and zone is exact.
function zoneOffset(zone: string, ms: number): number {
  const key = `${zone} ${Math.floor(ms / QUARTER_HOUR)}`;
  const known = offsets.get(key);
  if (known !== undefined) return known;
  let format = zoneParts.get(zone);
  if (!format) {
    format = new Intl.DateTimeFormat('en-US', {
      timeZone: zone || undefined,
      hourCycle: 'h23',
      year: 'numeric',
      month: 'numeric',
      day: 'numeric',
      hour: 'numeric',
      minute: 'numeric',
      second: 'numeric',
    });
    zoneParts.set(zone, format);
  }
  const at = Math.floor(ms / QUARTER_HOUR) * QUARTER_HOUR;
  const part = Object.fromEntries(format.formatToParts(at).map((p) => [p.type, Number(p.value)]));
  const local = Date.UTC(part.year, part.month - 1, part.day, part.hour, part.minute, part.second);
  const offset = local - at;
  if (offsets.size > 10_000) offsets.clear();
  offsets.set(key, offset);
  return offset;
}

const moneyFormats = new Map<string, Intl.NumberFormat>();

// Cents as an exact decimal text: no binary fractions on the way.
function centsText(cents: string): string {
  const negative = cents.startsWith('-');
  const digits = (negative ? cents.slice(1) : cents).padStart(3, '0');
  return `${negative ? '-' : ''}${digits.slice(0, -2)}.${digits.slice(-2)}`;
}

function money(localeAndCurrency: string, cents: string): string {
  let format = moneyFormats.get(localeAndCurrency);
  if (!format) {
    const [locale, currency] = localeAndCurrency.split(' ');
    // Half away from zero, as the native build rounds money (Intl's default too).
    const options = { style: 'currency', currency, roundingMode: 'halfExpand' } as Intl.NumberFormatOptions;
    format = new Intl.NumberFormat(locale, options);
    moneyFormats.set(localeAndCurrency, format);
  }
  return format.format(centsText(cents) as unknown as number);
}

function partOf(locale: string, options: Intl.NumberFormatOptions, type: string, sample = 1.5): string | null {
  const parts = new Intl.NumberFormat(locale, options).formatToParts(sample);
  return parts.find((p) => p.type === type)?.value ?? null;
}

const answers: Record<string, (a: string, b: string) => string | null> = {
  lower: (a) => a.toLowerCase(),
  upper: (a) => a.toUpperCase(),
  fold: (a) => fold(a),
  collator: (a) => {
    collator = new Intl.Collator(a || undefined);
    return '';
  },
  collate: (a, b) => String(Math.sign(collator.compare(a, b))),
  collationKey: (a) => collationKey(a),
  zoneName: (a) => zoneId(a),
  zoneOffset: (a, b) => String(zoneOffset(a, Number(b))),
  zoneList: () =>
    Intl.supportedValuesOf('timeZone')
      .filter((zone) => zone !== 'UTC')
      .join('\n'),
  localeTag: (a) => Intl.getCanonicalLocales(a)[0] ?? null,
  decimalSeparator: (a) => partOf(a, {}, 'decimal'),
  groupSeparator: (a) => partOf(a, { useGrouping: true }, 'group', 12345),
  currencySymbol: (a, b) => partOf(b, { style: 'currency', currency: a }, 'currency'),
  money: (a, b) => money(a, b),
};

// Nothing (null) when Intl cannot answer, as the native build falls back.
export function answer(question: string, a: string, b: string): string | null {
  const respond = answers[question];
  if (!respond) return null;
  try {
    return respond(a, b);
  } catch {
    return null;
  }
}
