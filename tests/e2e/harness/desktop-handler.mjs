// Stands in for the desktop's default handlers: a desktop entry registered for web addresses
// and folders that writes whatever it is given to a file, so tests can see what the app handed
// to the desktop without a browser or file manager.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

export function installRecordingHandler(
  dataDir,
  types = [
    'x-scheme-handler/https',
    'x-scheme-handler/http',
    'x-scheme-handler/mailto',
    'inode/directory',
  ],
) {
  const record = join(dataDir, 'desktop-opened.txt');
  const applications = join(dataDir, 'xdg-data', 'applications');
  mkdirSync(applications, { recursive: true });
  writeFileSync(
    join(applications, 'recording-handler.desktop'),
    [
      '[Desktop Entry]',
      'Type=Application',
      'Name=Recording handler',
      `Exec=sh -c 'printf "%%s\\n" "$1" >> ${record}' sh %u`,
      `MimeType=${types.join(';')};`,
      'NoDisplay=true',
      '',
    ].join('\n'),
  );
  const config = join(dataDir, 'xdg-config');
  mkdirSync(config, { recursive: true });
  writeFileSync(
    join(config, 'mimeapps.list'),
    [
      '[Default Applications]',
      ...types.map((type) => `${type}=recording-handler.desktop`),
      '',
    ].join('\n'),
  );
  return {
    opened: () =>
      existsSync(record) ? readFileSync(record, 'utf8').split('\n').filter(Boolean) : [],
  };
}
