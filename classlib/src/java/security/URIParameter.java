/* Policy parameters that name where a policy's data is: a URI. */
package java.security;

import java.net.URI;

public class URIParameter implements Policy.Parameters {
    private final URI uri;

    public URIParameter(URI uri) {
        if (uri == null) {
            throw new NullPointerException("invalid null URI");
        }
        this.uri = uri;
    }

    public URI getURI() {
        return uri;
    }
}
