page backdrop=story/backdrops/street speaker=Alba03 term=Story_Alba_AC4
  prop story/props/piano x=-130 y=-115 scale=0.7 rotate=6
  figure worker4 smile x=-60 y=-190 scale=0.9
  figure drovik1 shocked x=160 y=-175 scale=0.72 flip
