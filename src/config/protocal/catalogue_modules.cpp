/*
 * Pairs module numbers with the functions that register them, and runs those functions in table
 * order. Callers can read the table as a span or have it walked from front to back; loading the
 * whole catalogue does that walk and then adds module 131. The functions of modules 100 to 104
 * show the pattern: each passes its own number and tables to the shared base::ProtocalCatalogue
 * instance. No flag here records that a load has run, so repeated loads call every function again
 * and rely on the catalogue to register a module once.
 */
#include "config/protocal/catalogue_modules.h"

#include "config/protocal/cmd_resolve_131.h"

#include "config/protocal/cmd_resolve_100.h"
#include "config/protocal/cmd_resolve_101.h"
#include "config/protocal/cmd_resolve_102.h"
#include "config/protocal/cmd_resolve_103.h"
#include "config/protocal/cmd_resolve_104.h"
#include "config/protocal/cmd_resolve_105.h"
#include "config/protocal/cmd_resolve_106.h"
#include "config/protocal/cmd_resolve_107.h"
#include "config/protocal/cmd_resolve_108.h"
#include "config/protocal/cmd_resolve_109.h"
#include "config/protocal/cmd_resolve_11.h"
#include "config/protocal/cmd_resolve_110.h"
#include "config/protocal/cmd_resolve_111.h"
#include "config/protocal/cmd_resolve_112.h"
#include "config/protocal/cmd_resolve_113.h"
#include "config/protocal/cmd_resolve_114.h"
#include "config/protocal/cmd_resolve_115.h"
#include "config/protocal/cmd_resolve_116.h"
#include "config/protocal/cmd_resolve_117.h"
#include "config/protocal/cmd_resolve_118.h"
#include "config/protocal/cmd_resolve_119.h"
#include "config/protocal/cmd_resolve_12.h"
#include "config/protocal/cmd_resolve_120.h"
#include "config/protocal/cmd_resolve_121.h"
#include "config/protocal/cmd_resolve_122.h"
#include "config/protocal/cmd_resolve_124.h"
#include "config/protocal/cmd_resolve_126.h"
#include "config/protocal/cmd_resolve_127.h"
#include "config/protocal/cmd_resolve_128.h"
#include "config/protocal/cmd_resolve_129.h"
#include "config/protocal/cmd_resolve_130.h"
#include "config/protocal/cmd_resolve_132.h"
#include "config/protocal/cmd_resolve_133.h"
#include "config/protocal/cmd_resolve_134.h"
#include "config/protocal/cmd_resolve_135.h"
#include "config/protocal/cmd_resolve_136.h"
#include "config/protocal/cmd_resolve_137.h"
#include "config/protocal/cmd_resolve_138.h"
#include "config/protocal/cmd_resolve_139.h"
#include "config/protocal/cmd_resolve_140.h"
#include "config/protocal/cmd_resolve_141.h"
#include "config/protocal/cmd_resolve_142.h"
#include "config/protocal/cmd_resolve_143.h"
#include "config/protocal/cmd_resolve_144.h"
#include "config/protocal/cmd_resolve_145.h"
#include "config/protocal/cmd_resolve_146.h"
#include "config/protocal/cmd_resolve_147.h"
#include "config/protocal/cmd_resolve_148.h"
#include "config/protocal/cmd_resolve_149.h"
#include "config/protocal/cmd_resolve_150.h"
#include "config/protocal/cmd_resolve_151.h"
#include "config/protocal/cmd_resolve_152.h"
#include "config/protocal/cmd_resolve_153.h"
#include "config/protocal/cmd_resolve_154.h"
#include "config/protocal/cmd_resolve_155.h"
#include "config/protocal/cmd_resolve_156.h"
#include "config/protocal/cmd_resolve_157.h"
#include "config/protocal/cmd_resolve_158.h"
#include "config/protocal/cmd_resolve_159.h"
#include "config/protocal/cmd_resolve_160.h"
#include "config/protocal/cmd_resolve_161.h"
#include "config/protocal/cmd_resolve_162.h"
#include "config/protocal/cmd_resolve_163.h"
#include "config/protocal/cmd_resolve_164.h"
#include "config/protocal/cmd_resolve_165.h"
#include "config/protocal/cmd_resolve_166.h"
#include "config/protocal/cmd_resolve_167.h"
#include "config/protocal/cmd_resolve_168.h"
#include "config/protocal/cmd_resolve_169.h"
#include "config/protocal/cmd_resolve_170.h"
#include "config/protocal/cmd_resolve_171.h"
#include "config/protocal/cmd_resolve_172.h"
#include "config/protocal/cmd_resolve_173.h"
#include "config/protocal/cmd_resolve_174.h"
#include "config/protocal/cmd_resolve_175.h"
#include "config/protocal/cmd_resolve_176.h"
#include "config/protocal/cmd_resolve_177.h"
#include "config/protocal/cmd_resolve_178.h"
#include "config/protocal/cmd_resolve_179.h"
#include "config/protocal/cmd_resolve_180.h"
#include "config/protocal/cmd_resolve_181.h"
#include "config/protocal/cmd_resolve_182.h"
#include "config/protocal/cmd_resolve_183.h"
#include "config/protocal/cmd_resolve_184.h"
#include "config/protocal/cmd_resolve_185.h"
#include "config/protocal/cmd_resolve_186.h"
#include "config/protocal/cmd_resolve_187.h"
#include "config/protocal/cmd_resolve_188.h"
#include "config/protocal/cmd_resolve_189.h"
#include "config/protocal/cmd_resolve_190.h"
#include "config/protocal/cmd_resolve_191.h"
#include "config/protocal/cmd_resolve_193.h"
#include "config/protocal/cmd_resolve_194.h"
#include "config/protocal/cmd_resolve_195.h"
#include "config/protocal/cmd_resolve_196.h"
#include "config/protocal/cmd_resolve_197.h"
#include "config/protocal/cmd_resolve_198.h"
#include "config/protocal/cmd_resolve_199.h"
#include "config/protocal/cmd_resolve_200.h"
#include "config/protocal/cmd_resolve_201.h"
#include "config/protocal/cmd_resolve_202.h"
#include "config/protocal/cmd_resolve_203.h"
#include "config/protocal/cmd_resolve_205.h"
#include "config/protocal/cmd_resolve_206.h"
#include "config/protocal/cmd_resolve_207.h"
#include "config/protocal/cmd_resolve_208.h"
#include "config/protocal/cmd_resolve_209.h"
#include "config/protocal/cmd_resolve_210.h"
#include "config/protocal/cmd_resolve_211.h"
#include "config/protocal/cmd_resolve_212.h"
#include "config/protocal/cmd_resolve_213.h"
#include "config/protocal/cmd_resolve_214.h"
#include "config/protocal/cmd_resolve_215.h"
#include "config/protocal/cmd_resolve_216.h"
#include "config/protocal/cmd_resolve_217.h"
#include "config/protocal/cmd_resolve_218.h"
#include "config/protocal/cmd_resolve_219.h"
#include "config/protocal/cmd_resolve_220.h"
#include "config/protocal/cmd_resolve_221.h"
#include "config/protocal/cmd_resolve_222.h"
#include "config/protocal/cmd_resolve_223.h"

namespace config {
namespace {

// Text order of the module names: 11 follows 109, 12 follows 119. Module 131 (formation pages)
// stays off the list: nothing sends or handles a 131xx message (13100 and 13101 occur only as
// play-order ids of a design table), so loading it would only add classes nobody builds or
// decodes. No module 123, 125, 192 or 204 exists.
constexpr CatalogueModule kModules[] = {
    {100, cmd_resolve_100}, {101, cmd_resolve_101}, {102, cmd_resolve_102}, {103, cmd_resolve_103},
    {104, cmd_resolve_104}, {105, cmd_resolve_105}, {106, cmd_resolve_106}, {107, cmd_resolve_107},
    {108, cmd_resolve_108}, {109, cmd_resolve_109}, {11, cmd_resolve_11},   {110, cmd_resolve_110},
    {111, cmd_resolve_111}, {112, cmd_resolve_112}, {113, cmd_resolve_113}, {114, cmd_resolve_114},
    {115, cmd_resolve_115}, {116, cmd_resolve_116}, {117, cmd_resolve_117}, {118, cmd_resolve_118},
    {119, cmd_resolve_119}, {12, cmd_resolve_12},   {120, cmd_resolve_120}, {121, cmd_resolve_121},
    {122, cmd_resolve_122}, {124, cmd_resolve_124}, {126, cmd_resolve_126}, {127, cmd_resolve_127},
    {128, cmd_resolve_128}, {129, cmd_resolve_129}, {130, cmd_resolve_130}, {132, cmd_resolve_132},
    {133, cmd_resolve_133}, {134, cmd_resolve_134}, {135, cmd_resolve_135}, {136, cmd_resolve_136},
    {137, cmd_resolve_137}, {138, cmd_resolve_138}, {139, cmd_resolve_139}, {140, cmd_resolve_140},
    {141, cmd_resolve_141}, {142, cmd_resolve_142}, {143, cmd_resolve_143}, {144, cmd_resolve_144},
    {145, cmd_resolve_145}, {146, cmd_resolve_146}, {147, cmd_resolve_147}, {148, cmd_resolve_148},
    {149, cmd_resolve_149}, {150, cmd_resolve_150}, {151, cmd_resolve_151}, {152, cmd_resolve_152},
    {153, cmd_resolve_153}, {154, cmd_resolve_154}, {155, cmd_resolve_155}, {156, cmd_resolve_156},
    {157, cmd_resolve_157}, {158, cmd_resolve_158}, {159, cmd_resolve_159}, {160, cmd_resolve_160},
    {161, cmd_resolve_161}, {162, cmd_resolve_162}, {163, cmd_resolve_163}, {164, cmd_resolve_164},
    {165, cmd_resolve_165}, {166, cmd_resolve_166}, {167, cmd_resolve_167}, {168, cmd_resolve_168},
    {169, cmd_resolve_169}, {170, cmd_resolve_170}, {171, cmd_resolve_171}, {172, cmd_resolve_172},
    {173, cmd_resolve_173}, {174, cmd_resolve_174}, {175, cmd_resolve_175}, {176, cmd_resolve_176},
    {177, cmd_resolve_177}, {178, cmd_resolve_178}, {179, cmd_resolve_179}, {180, cmd_resolve_180},
    {181, cmd_resolve_181}, {182, cmd_resolve_182}, {183, cmd_resolve_183}, {184, cmd_resolve_184},
    {185, cmd_resolve_185}, {186, cmd_resolve_186}, {187, cmd_resolve_187}, {188, cmd_resolve_188},
    {189, cmd_resolve_189}, {190, cmd_resolve_190}, {191, cmd_resolve_191}, {193, cmd_resolve_193},
    {194, cmd_resolve_194}, {195, cmd_resolve_195}, {196, cmd_resolve_196}, {197, cmd_resolve_197},
    {198, cmd_resolve_198}, {199, cmd_resolve_199}, {200, cmd_resolve_200}, {201, cmd_resolve_201},
    {202, cmd_resolve_202}, {203, cmd_resolve_203}, {205, cmd_resolve_205}, {206, cmd_resolve_206},
    {207, cmd_resolve_207}, {208, cmd_resolve_208}, {209, cmd_resolve_209}, {210, cmd_resolve_210},
    {211, cmd_resolve_211}, {212, cmd_resolve_212}, {213, cmd_resolve_213}, {214, cmd_resolve_214},
    {215, cmd_resolve_215}, {216, cmd_resolve_216}, {217, cmd_resolve_217}, {218, cmd_resolve_218},
    {219, cmd_resolve_219}, {220, cmd_resolve_220}, {221, cmd_resolve_221}, {222, cmd_resolve_222},
    {223, cmd_resolve_223},
};

}  // namespace

// The span covers kModules itself, 121 rows in static storage, so it stays valid for the life of
// the program and the caller has nothing to free. Rows are not in numeric order: 109 is followed
// by 11 and then 110, so a binary search by number would miss entries, and a caller looking for
// one module has to scan. Module 131 is absent, so failing to find a number here does not prove
// that the catalogue lacks it.
std::span<const CatalogueModule> catalogueModuleList() {
    // The array converts to a span that takes its length from the array type, so a row added to or
    // removed from kModules changes the size seen by callers without a separate count to maintain.
    return kModules;
}

// Order comes only from the position of the rows, as nothing sorts them. A new row must therefore
// be placed by the text of its number: 224 would go after 223, 13 between 129 and 130, and 99 at
// the very end, because text comparison looks at the first digit before the length. A new row also
// needs the header of its function among the includes above.
void loadCatalogueModules() {
    // The number of a row is not read in this loop; only its function pointer is used, and modules
    // such as 100 pass their own number to the catalogue. Number and function in a row must
    // therefore be kept in agreement by hand, since a mismatch would compile and load while
    // misinforming readers of the list.
    for (const CatalogueModule& m : kModules)
        m.load();
}

// Use this where module 131 has to be present as well, since loadCatalogueModules alone leaves it
// out. It makes 122 calls in all: the 121 rows of the list and one more for 131.
void loadWholeCatalogue() {
    // The listed modules go first, so their relative order is the same as in a load without 131.
    loadCatalogueModules();
    // Called by name because it has no row in kModules. It comes after 223 here, not between 130
    // and 132 as its number would suggest; giving it a row instead would make the ordinary load
    // register it too.
    cmd_resolve_131();
}

}  // namespace config
