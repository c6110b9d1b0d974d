#pragma once

// The forms of description a build reads. The programs read both. The
// page's two modules of acnet-mreza read one each: the line form's module
// leaves out the node form (its reader, solver, report and drawing), the
// node form's the line and the tree, so that a phone fetches only the
// form it opens.
#if defined(ACNET_LINE_FORM_ONLY)
constexpr bool line_form = true, node_form = false;
#elif defined(ACNET_NODE_FORM_ONLY)
constexpr bool line_form = false, node_form = true;
#else
constexpr bool line_form = true, node_form = true;
#endif
