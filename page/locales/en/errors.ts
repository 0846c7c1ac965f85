export const errors = {
  rate_limited: 'Too many attempts. Wait a minute and try again.',
  ai_budget_exhausted:
    'Your centre has used this month’s AI assessments. Please tell your teacher.',
  text_too_short: 'The text is too short to assess. Write a little more and try again.',
  refused:
    'This text could not be assessed. Check that it is your own essay in English and try again.',
  ai_unavailable:
    'AI assessment is resting for a moment at your centre. Try again in a few minutes.',
  client_ref_conflict:
    'This assessment was already sent with different text. Press Assess again to send it fresh.',
  validation_error: 'Your centre didn’t accept this request. Update Writer, or tell your centre.',
  feature_disabled:
    'Your centre has switched AI assessment off for now. Your teacher can turn it back on.',
  invalid_output: 'The assessment came back incomplete. Nothing was counted — try again.',
  text_too_long: 'This text is too long to assess in one go. Assess a shorter part.',
  text_too_short_n: {
    one: 'The text has {n} word; your centre needs at least {minimum_words}.',
    other: 'The text has {n} words; your centre needs at least {minimum_words}.',
  },
  not_found: 'This assessment is no longer on your centre’s server. Assess the draft again.',
  assessment_failed: 'The assessment didn’t finish. Your draft is safe — try again in a minute.',
  network: 'Can’t reach your centre. Check the internet connection and try again.',
  timeout: 'Your centre took too long to answer. Try again in a moment.',
  server_error: 'Your centre’s server had a problem. Try again in a few minutes.',
  not_a_centre:
    'No Inkharbor centre answered at that address. Check the centre address in Settings.',
  insecure_url: 'That address isn’t secure (https is required).',
  bad_url: 'That address can’t be used.',
  unknown: 'Something went wrong. Try again.',
  no_centre: 'No centre is set up yet. Add your centre’s address in Settings, under AI feedback.',
};
