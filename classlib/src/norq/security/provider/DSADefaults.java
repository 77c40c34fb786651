/*
 * The fixed DSA domain parameters of the key pair generator, made once by its own FIPS 186-2
 * generator (tools/reference/dsa/make_defaults.sh writes this file).
 */
package norq.security.provider;

import java.math.BigInteger;
import java.security.spec.DSAParameterSpec;

final class DSADefaults {
    private DSADefaults() {
    }

    /** The parameters with a p of the given size, or null when there are none. */
    static DSAParameterSpec get(int size) {
        switch (size) {
            case 512: return P512;
            case 768: return P768;
            case 1024: return P1024;
            default: return null;
        }
    }

    private static final DSAParameterSpec P512 = new DSAParameterSpec(
        new BigInteger("cc0a7d93be635c634f6ff4c2616a143bd8aa7ff6e2069af2ba90c823b3c214e3"
            + "56bd989c8a5365cf6b73812f30448f9d4c434c10ca91e9e2ba35439dd472cdef", 16),
        new BigInteger("c80c0500c15f8a96f622a9089f10a5c8132051dd", 16),
        new BigInteger("7f3412be83f6e120cf198f9aef37d9f5c280b82aebc8b0ac4a9218e9614ec52c"
            + "8a46e12e68cdcc6b850910394d3eac5ec8c1b99a1701cd68292a4d2c068c02ea", 16));

    private static final DSAParameterSpec P768 = new DSAParameterSpec(
        new BigInteger("b0d3c7e2bddf8c7f4df1f53aa0c60533651d4b08df38b0d1ce744a1121280844"
            + "3cab7545352cb6584e56b70d92e11d14825d26b09ce8f90f7fd7e7661d1dd3c7"
            + "f1eda8fce405d89a1781c77e6630b54b33383fe0e83cc6afe8d01b754761d2d5", 16),
        new BigInteger("90963a1177bebd28ba7130fe3332c2afb0891209", 16),
        new BigInteger("169a20a189d6f1b7d3a955ebc599ae4a0813b2bad781f14c8ecf36cd86253c64"
            + "04c63f1f46ce021466948de2ffa17390d103d1fc6cc4e9ae53066107313e54b9"
            + "bc72c19d53c5faabe09fd39500f33adfe6e8506c7f2f90d26cc6f7deda05f2cc", 16));

    private static final DSAParameterSpec P1024 = new DSAParameterSpec(
        new BigInteger("ea0d2f3869ada19efc714ad1711e475e98f33d20e9637f3c336df6bb63c92808"
            + "6b73ae9518c4567194417a38d9b80b22d946110a3bdbc3c487dd6d7063207eb0"
            + "e48323498e06e3b6101ce12a7c3b6f92ac4746fa9398eb368990d1fc427ab8ab"
            + "53b84dddbbb9244d3ecbbf0a852d71e840aaafd714166b4a9234a72c7c37fc4d", 16),
        new BigInteger("b626eaa8d44227e82d71a98549f7a364d254a801", 16),
        new BigInteger("55a567c1a3883b27a854d320fbcaed6864036ce31abfed79f554bdf5695771ca"
            + "7aa09e0633b71e03354aa730083d3fe380ded3c6c700f70729d498a321b40b53"
            + "242c90be72f1a822be6731aeca78ee28229e60ba47916d3de7b82060c446a019"
            + "6576bc2c5c03ab7b6936623f9cf5df4d24576e3d07d0aa155f483c14ce0fce35", 16));
}
