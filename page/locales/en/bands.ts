// Looked up by the whole-number part of a band.
export const bands = {
  9: 'Expert user',
  8: 'Very good user',
  7: 'Good user',
  6: 'Competent user',
  5: 'Modest user',
  4: 'Limited user',
  3: 'Extremely limited user',
  2: 'Intermittent user',
  1: 'Non-user',
  0: 'Not assessed',
};
