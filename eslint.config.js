// Lint for the front end, the module screens and the browser tests. `make test`
// runs it with --max-warnings 0, so a warning fails like an error.
// typescript-eslint needs TypeScript's JavaScript API, which TypeScript 7 no
// longer has: package.json installs TypeScript 6's API package under the name
// `typescript` for it, and TypeScript 7 (the `tsc` the build runs) as
// `@typescript/native`.
import js from '@eslint/js';
import globals from 'globals';
import reactHooks from 'eslint-plugin-react-hooks';
import tseslint from 'typescript-eslint';

const SCREENS = ['web/**/*.{ts,tsx}', '{planning,money,household,exchange,shell}/*/ui/**/*.{ts,tsx}'];

export default tseslint.config(
  { ignores: ['web/dist/**', 'build/**', 'node_modules/**'] },
  {
    files: [...SCREENS, 'e2e/**/*.ts', 'bench/**/*.ts', 'host/wasm/**/*.ts'],
    extends: [js.configs.recommended, ...tseslint.configs.recommended],
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    rules: {
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_', varsIgnorePattern: '^_' }],
      eqeqeq: ['error', 'always', { null: 'ignore' }],
      'no-console': ['error', { allow: ['error'] }],
    },
  },
  {
    files: SCREENS,
    extends: [reactHooks.configs.flat.recommended],
    languageOptions: { globals: globals.browser },
    rules: {
      // A bridge answer's type is the shape the core declares for its method
      // (docs/view-contract.md): a type written at the call, or a method name
      // put together at run time, would slip past that declaration.
      'no-restricted-syntax': [
        'error',
        {
          selector: "CallExpression[callee.name='call'][typeArguments]",
          message: "call() answers the type the core declares for the method: declare the answer in the module's *_view_shapes.cpp instead of writing it here.",
        },
        {
          selector: "CallExpression[callee.name=/^(call|bridgeQuery)$/][arguments.0.type='TemplateLiteral']",
          message: 'Name the bridge method in full, so the answer its core declares types the call.',
        },
      ],
    },
  },
  {
    files: ['e2e/**/*.ts', 'bench/**/*.ts', 'web/vite.config.ts', 'web/worker/**/*.ts', 'host/wasm/**/*.ts'],
    languageOptions: { globals: globals.node },
  },
  {
    // Playwright reads which fixtures a test uses from its destructured first
    // argument, so a test without fixtures must still write `{}`.
    files: ['e2e/**/*.ts'],
    rules: { 'no-empty-pattern': 'off' },
  },
  {
    // Benchmarks print their figures.
    files: ['bench/**/*.ts'],
    rules: { 'no-console': 'off' },
  },
);
