page backdrop=story/backdrops/burst term=Story_Dress_D19
  figure drovik19 determined x=0 y=-195 scale=1.2
