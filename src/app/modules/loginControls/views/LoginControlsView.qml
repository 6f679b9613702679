import Kovanta

PlaceholderPage {
    title: "Login Controls"
}
