import { installAssessmentHooks } from '../shell/assessment-hooks';
import {
  clearFinishedJob,
  isJobInBackground,
  resumeAssessments,
} from './assessment-job-operations';
import { watchFailedJobs } from './failed-job-toast';
import { isShownOnPaperReport } from './paper-assessment';

// Loading this module puts the assessment jobs in the shell's place: the start resumes the
// requests pending from an earlier run, and the ready toast sees which jobs run in the background.
// A job that fails out of sight is announced for the whole life of the page.
installAssessmentHooks({
  resumeAssessments,
  clearFinishedJob,
  isJobInBackground,
  isFollowedOnScreen: isShownOnPaperReport,
});
watchFailedJobs();
