// The entry imports this module once to get the whole stylesheet.
import './index.css';
// No stylesheet names the PDF report's static faces. Importing their table here puts the files
// into every build, so they are among the page's assets before the report code first asks.
import '../assets/fonts/pdf-font-urls';
