export const checklists = {
  report: [
    'Paraphrase what the visual shows',
    'Write a clear overview of the main trends',
    'Group details and compare, don’t list every number',
    'No opinions — report only',
  ],
  essay: [
    'Answer every part of the question',
    'State your position in the introduction',
    'One main idea per body paragraph',
    'Support each idea with an example',
    'Restate your position in the conclusion',
  ],
  letter: [
    'Cover every bullet point',
    'Use the right tone for the reader',
    'Open and close the letter properly',
    'Say clearly what you want',
  ],
  article: [
    'Give the article a title',
    'Hook the reader in the first lines',
    'Speak to the reader directly',
    'End with a memorable thought',
  ],
  free: [
    'Write without stopping for ten minutes',
    'Read it aloud once',
    'Cut one sentence that adds nothing',
  ],
};
