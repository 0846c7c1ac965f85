import { assessmentJobs, isJobActive } from '../assessment/assessment-jobs';
import { useStore } from '../foundation/use-store';

/** Whether the document's assessment is under way: in any phase but done or failed. */
export function useAssessing(docId: string): boolean {
  return isJobActive(useStore(assessmentJobs)[docId]);
}
