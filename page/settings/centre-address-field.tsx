import { useState } from 'preact/hooks';
import { normalizeCentreAddress } from '../assessment/centre-address';
import { hostBridge } from '../foundation/host-bridge';
import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { Icon } from '../ui/icon';
import { Spinner } from '../ui/spinner';
import { testCentre } from './centre-connection';
import { prefsStore, updatePrefs } from './prefs-store';
import { SettingRow } from './setting-row';

type TestState = 'idle' | 'testing' | 'answered' | 'no-answer' | 'invalid';

/** What the address becomes as the user types it: the URL, nothing yet, or why it cannot be used. */
function AddressMeaning({ address, base }: { address: string; base: string | null }) {
  const { m } = useI18n();
  const t = m.settings;
  if (address.trim() === '') return <p class="centre-meaning">{t.centreAddressEmpty}</p>;
  if (base === null) return <p class="centre-meaning invalid">{t.centreAddressInvalid}</p>;
  // The URL is set in monospace inside the sentence, wherever the language places it.
  const [before, after = ''] = t.centreAddressBecomes.split('{url}');
  return (
    <p class="centre-meaning">
      {before}
      <code class="mono">{base}</code>
      {after}
    </p>
  );
}

function TestResult({ state }: { state: TestState }) {
  const { m } = useI18n();
  const t = m.settings;
  const texts: Partial<Record<TestState, [string, string]>> = {
    answered: [t.centreTestOk, 'ok'],
    'no-answer': [t.centreTestFailed, 'failed'],
    invalid: [t.centreTestInvalid, 'failed'],
  };
  const shown = texts[state];
  return (
    <p class={shown ? `centre-test-result ${shown[1]}` : 'centre-test-result'} role="status">
      {shown ? (
        <>
          <Icon name={shown[1] === 'ok' ? 'checkCircle' : 'alertCircle'} size={16} />
          {shown[0]}
        </>
      ) : null}
    </p>
  );
}

/** The centre address: typed freely, saved as typed, shown as the URL it becomes, and testable. */
export function CentreAddressField() {
  const { m } = useI18n();
  const t = m.settings;
  const address = useStore(prefsStore, (prefs) => prefs.centreAddress);
  const text = typeof address === 'string' ? address : '';
  const base = normalizeCentreAddress(text);
  // A test answers for the address it was started with; once the text changes, its answer no
  // longer describes what the field holds and is not shown.
  const [test, setTest] = useState<{ address: string; state: TestState }>({
    address: text,
    state: 'idle',
  });
  const state = test.address === text ? test.state : 'idle';

  const runTest = async () => {
    const address = text;
    if (base === null) return setTest({ address, state: 'invalid' });
    setTest({ address, state: 'testing' });
    const outcome = await testCentre(hostBridge, base);
    setTest((current) => (current.address === address ? { address, state: outcome } : current));
  };

  return (
    <div class="centre-address">
      <SettingRow name={t.centreAddress} hint={t.centreAddressHint} htmlFor="settings-centre">
        <button
          type="button"
          class="btn secondary sm"
          disabled={state === 'testing'}
          onClick={() => void runTest()}
        >
          {state === 'testing' ? <Spinner /> : <Icon name="sparkle" size={16} />}
          {state === 'testing' ? t.centreTesting : t.centreTest}
        </button>
      </SettingRow>
      <input
        id="settings-centre"
        class="input mono centre-input"
        type="text"
        inputMode="url"
        spellcheck={false}
        autocomplete="off"
        placeholder={t.centreAddressPlaceholder}
        aria-invalid={text.trim() !== '' && base === null}
        value={text}
        onInput={(event) => updatePrefs({ centreAddress: event.currentTarget.value })}
      />
      <AddressMeaning address={text} base={base} />
      <TestResult state={state} />
    </div>
  );
}
