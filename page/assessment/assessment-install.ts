import { installAssessmentHooks } from '../shell/assessment-hooks';
import {
  clearFinishedJob,
  isJobInBackground,
  resumeAssessments,
} from './assessment-job-operations';

// Loading this module puts the assessment jobs in the shell's place: the start resumes the
// requests pending from an earlier run, and the ready toast sees which jobs run in the background.
installAssessmentHooks({ resumeAssessments, clearFinishedJob, isJobInBackground });
