page backdrop=story/backdrops/links speaker=Alba13 term=Story_Alba_AC14
  figure worker14 happy x=-145 y=-150 scale=0.7
  figure drovik1 dizzy x=105 y=-200 scale=1.1 flip
