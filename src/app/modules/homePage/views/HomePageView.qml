import Kovanta

PlaceholderPage {
    title: "Home"
}
