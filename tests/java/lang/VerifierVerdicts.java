// The verifier against the host's: each class of fixtures/verdicts (verdicts.jasm at class-file
// version 49, and Java sources compiled like the test programs) is loaded by a loader of its own,
// so verified, and its run() called. A row prints what run() returned, the exception it threw,
// or the VerifyError of a class refused. Stores into arrays of references that do not fit are
// taken (they throw ArrayStoreException when they run), values pass for interfaces and
// interface arrays, merged arrays are arrays of the merged elements, null fits every reference,
// and a protected member declared in the caller's package is open on any object; what both
// refuse stays refused.
import java.lang.reflect.InvocationTargetException;
import java.net.URL;
import java.net.URLClassLoader;

public class VerifierVerdicts {
    static final String[] CLASSES = {
        "StoreArrayIntoOtherArrays", "StoreIntsIntoObjectArrays", "StoreStringIntoArrays",
        "StoreStringIntoRunnables", "StoreNullIntoArrays", "StoreIntoMergedArrays", "StoreIntoArraysOrNull",
        "StoreIntoNull",
        "ArrayAsInterfaces", "StringAsRunnable", "StringsAsRunnables", "RunnablesAsObjects",
        "ReturnStringAsComparable",
        "MergedArraysAsInterfaces", "MergedDimensions", "MergedPrimitiveArrays", "MergedInterfaces",
        "NullAsEveryReference", "NullArrayElement", "NullLength", "NullReceiver", "NullThrown",
        "ProtectedThroughFarSubclass",
        // Refused by both.
        "StoreIntoInts", "StoreInt", "ObjectAsArray", "MergedArraysAsStrings", "RunnableAsThread",
        "ThrowRunnable", "MergedByteAndBooleanArrays", "far.ProtectedOnBase", "far.ProtectedThroughNearSubclass",
    };

    public static void main(String[] args) throws Exception {
        URL verdicts = new URL("file:" + System.getenv("QUIRN_TEST_BIN") + "/java_tests/lang-fixtures/verdicts/");
        for (int i = 0; i < CLASSES.length; i++) {
            ClassLoader loader = new URLClassLoader(new URL[] {verdicts});
            String verdict;
            try {
                Class<?> c = Class.forName("vrule." + CLASSES[i], true, loader);
                verdict = "returned " + c.getMethod("run").invoke(null);
            } catch (InvocationTargetException e) {
                verdict = "threw " + e.getCause().getClass().getName();
            } catch (LinkageError e) {
                verdict = "refused: " + e.getClass().getName();
            }
            System.out.println(CLASSES[i] + ": " + verdict);
        }
    }
}
