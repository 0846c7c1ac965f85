import type { PDFDocument } from 'pdf-lib';

export interface PdfMetadata {
  readonly title: string;
  readonly subject: string;
  readonly language: string;
  readonly createdAt: Date;
}

const MAKER = 'Inkharbor Writer';
const COMPONENT = 'pdf-lib';

/** The file's information: what it is, who made it with what, its language and its date. */
export function setMetadata(document: PDFDocument, metadata: PdfMetadata): void {
  document.setTitle(metadata.title);
  document.setAuthor(MAKER);
  document.setCreator(MAKER);
  document.setProducer(`${MAKER} (${COMPONENT})`);
  document.setSubject(metadata.subject);
  document.setLanguage(metadata.language);
  document.setCreationDate(metadata.createdAt);
}
