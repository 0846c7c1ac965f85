import { beforeAll, describe, expect, it } from 'vitest';
import { setLanguage } from '../i18n/set-language';
import { messages } from '../i18n/current';
import { htmlExport, withoutEmptyStructureParagraphs } from './html-export';
import { structureMarkup } from './structures-markup';
import { testDocument } from './test-documents';

beforeAll(async () => {
  await setLanguage('en');
});

describe('withoutEmptyStructureParagraphs', () => {
  it.each([
    ['<p data-hint="h"><br></p>', ''],
    ['<p data-label="A" data-hint="h">  <br />  </p>', ''],
    ['<p data-hint="h"><br/></p><p>kept</p>', '<p>kept</p>'],
    ['<p data-hint="h">Written <br></p>', '<p data-hint="h">Written <br></p>'],
    ['<p><br></p>', '<p><br></p>'],
    ['<p data-label="A" data-hint="a > b"><br></p>', ''],
    ['<P DATA-HINT="h"><BR></P>', ''],
    ['<p data-hinted="h"><br></p>', '<p data-hinted="h"><br></p>'],
    [
      '<p data-label="Body"><br></p><p data-hint="h">One</p>',
      '<p data-label="Body"><br></p><p data-hint="h">One</p>',
    ],
  ])('turns %s into %s', (markup, expected) => {
    expect(withoutEmptyStructureParagraphs(markup)).toBe(expected);
  });
});

describe('htmlExport', () => {
  it('keeps the two written paragraphs of a half-written structure and drops the empty ones', () => {
    const holder = document.createElement('div');
    holder.innerHTML = structureMarkup('t2-opinion', messages());
    const paragraphs = [...holder.querySelectorAll('p')];
    expect(paragraphs.length).toBe(4);
    paragraphs[0].textContent = 'My opening.';
    paragraphs[1].textContent = 'My first reason.';
    const page = htmlExport(testDocument({ content: holder.innerHTML }), messages(), 'en');

    const article = page.slice(page.indexOf('<article>'), page.indexOf('</article>'));
    const written = new DOMParser().parseFromString(article, 'text/html').querySelectorAll('p');
    expect([...written].map((p) => p.textContent)).toEqual(['My opening.', 'My first reason.']);
    for (const [index, p] of [...written].entries()) {
      expect(p.getAttribute('data-label')).toBe(paragraphs[index].getAttribute('data-label'));
      expect(p.getAttribute('data-hint')).toBe(paragraphs[index].getAttribute('data-hint'));
    }
  });

  it('is the fixed page with the escaped values, the question and the content', () => {
    const page = htmlExport(
      testDocument({
        title: 'Cats & <dogs>',
        prompt: 'Why "pets"?',
        content: '<p>Text.</p>',
        updatedAt: new Date(2025, 2, 7, 12).getTime(),
      }),
      messages(),
      'en',
    );
    const lines = page.split('\n');
    expect(lines).toHaveLength(21);
    expect(lines.slice(0, 4)).toEqual([
      '<!doctype html>',
      '<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">',
      '<title>Cats &amp; &lt;dogs&gt;</title>',
      '<style>',
    ]);
    expect(lines[4]).toBe('  :root { color-scheme: light; }');
    expect(lines[15]).toBe(
      '  footer { margin-top: 36px; color: #9a9186; font: 12px system-ui, sans-serif; }',
    );
    expect(lines.slice(16)).toEqual([
      '</style></head><body><main>',
      '<header><h1>Cats &amp; &lt;dogs&gt;</h1><p>IELTS Academic · Task 2 · 7 Mar 2025</p></header>',
      '<section class="prompt"><strong>Question</strong><p>Why &quot;pets&quot;?</p></section><article><p>Text.</p></article>',
      '<footer>Made with Inkharbor Writer</footer>',
      '</main></body></html>',
    ]);
  });

  it('leaves out the question section when there is no question', () => {
    const page = htmlExport(testDocument({ prompt: '' }), messages(), 'en');
    expect(page).not.toContain('class="prompt"');
    expect(page.split('\n')[18]).toBe('<article><p>One two three.</p></article>');
  });
});
